#pragma once
// The games of the platform's database in the library configuration.

#include <memory>

#include "Tarrow/Modules/CrossPromotion/ResourceProviders/IResourceProvider.h"

namespace Tarrow {
class TarrowConfig;
}  // namespace Tarrow

namespace Tarrow::Modules::CrossPromotion::ResourceProviders {

class LocalAssetResourceProvider final : public IResourceProvider {
public:
    explicit LocalAssetResourceProvider(const TarrowConfig* config);

    const CrossPromoAssetDatabase::GameEntries* Entries() const override;
    std::string TypeName() const override { return "LocalAssetResourceProvider"; }
    // The database picked for this build's platform; none without one.
    const std::shared_ptr<CrossPromoAssetDatabase>& Database() const { return database_; }

private:
    std::shared_ptr<CrossPromoAssetDatabase> database_;
};

}  // namespace Tarrow::Modules::CrossPromotion::ResourceProviders
