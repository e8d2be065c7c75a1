// Java's calls into the ad proxies: any method name with any arguments either reaches its handler (a
// null text reads as empty) or is refused as a bridge error; nothing else escapes and nothing crashes.

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobFooterClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobInterstitialClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobMediation.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobMrecClient.h"
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdmobRewardedClient.h"
#include "platform/android/AndroidJavaException.h"

namespace {

using namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android;
using Platform::Android::JavaArgs;
using Platform::Android::JavaNull;
using Platform::Android::JavaValue;

// Picked by index from one input byte, so the fuzzer need not spell a name to reach its handler.
// Reordering or adding names changes what existing inputs mean.
const char* const kMethods[] = {"onAdLoaded",
                                "onAdFailedToLoad",
                                "onAdOpened",
                                "onAdClosed",
                                "onPaidEvent",
                                "onAdClicked",
                                "onAdImpressionRecorded",
                                "onUserEarnedReward",
                                "OnMediationInitialized",
                                "onAdInspectorFailedToOpen"};

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool Done() const { return at_ >= bytes_.size(); }
    // Gives 0 once the input has run out, so a truncated input still decodes.
    std::uint8_t Byte() { return Done() ? 0 : static_cast<std::uint8_t>(bytes_[at_++]); }
    // Fills the value with raw bytes in the machine's own order, padding with zeros at the end of
    // the input: 1, 2 and then nothing reads as 513 for an integer on a little-endian machine. A
    // float can come out as NaN or infinity.
    template <class T>
    T Number() {
        T value{};
        char raw[sizeof(T)] = {};
        for (char& c : raw) c = static_cast<char>(Byte());
        std::memcpy(&value, raw, sizeof(T));
        return value;
    }
    // One length byte, then up to that many bytes, so a text has at most 255. It is cut short
    // where the input ends: 5, 'a', 'b' gives "ab".
    std::string Text() {
        const size_t length = std::min<size_t>(Byte(), bytes_.size() - std::min(at_, bytes_.size()));
        std::string text(bytes_.substr(at_, length));
        at_ += length;
        return text;
    }
    // The first byte picks the type. Past the end that byte reads as 0, so arguments the input no
    // longer covers become null.
    JavaValue Value() {
        switch (Byte() % 6) {
            case 0:
                return JavaNull{};
            case 1:
                return Byte() % 2 == 1;
            case 2:
                return Number<std::int32_t>();
            case 3:
                return Number<std::int64_t>();
            case 4:
                return Number<float>();
            default:
                return Text();
        }
    }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

// The number of cases, default included, must match the count given to the input's Reader call, or
// some proxy would not be reached.
std::shared_ptr<Platform::Android::AndroidJavaProxy> Proxy(size_t which) {
    switch (which) {
        case 0:
            return std::make_shared<QVAdmobFooterClient>();
        case 1:
            return std::make_shared<QVAdmobMrecClient>();
        case 2:
            return std::make_shared<QVAdmobInterstitialClient>();
        case 3:
            return std::make_shared<QVAdmobRewardedClient>();
        default:
            return std::make_shared<QVAdmobMediation>();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    // A new proxy for each input, kept for all of its calls, so state left by one callback meets
    // the next but does not leak into other inputs.
    auto proxy = Proxy(input.Reader(5));
    Reader reader(input.Text());
    while (!reader.Done()) {
        const std::uint8_t pick = reader.Byte();
        // With ten names, picks below 200 choose a listed one (37 gives index 7,
        // "onUserEarnedReward") and the rest read a free name from the input. Beyond twelve names
        // the limit would pass 255 and free names would no longer occur.
        const std::string method =
            pick < std::size(kMethods) * 20 ? kMethods[pick % std::size(kMethods)] : reader.Text();
        JavaArgs arguments;
        // Takes 0 to 3 arguments without regard to what the method expects, so wrong counts and
        // types are tried too.
        for (int count = reader.Byte() % 4; count > 0; --count) arguments.push_back(reader.Value());
        try {
            // Only the bridge's own exception is caught, and the loop then goes on with the same
            // proxy. Another exception type would leave this function and end the run as a
            // failure.
            proxy->CallFromJava(method, arguments);
        } catch (const Platform::Android::AndroidJavaException&) {
        }
    }
    return 0;
}
