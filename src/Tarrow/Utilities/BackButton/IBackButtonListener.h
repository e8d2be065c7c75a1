/*
 * What the back-key stack calls; the virtual destructor permits deletion through this interface.
 */
#pragma once

namespace Tarrow::Utilities::BackButton {

class IBackButtonListener {
public:
    virtual ~IBackButtonListener() = default;
    virtual void OnBackButtonPressed() = 0;
};

}  // namespace Tarrow::Utilities::BackButton
