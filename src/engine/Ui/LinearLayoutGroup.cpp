/*
 * Sizes and places children along one axis per call. PreferredSize and Arrange both start from
 * ChildSize, so the size the group asks for matches what it later hands out. Arrange treats the
 * cross axis child by child, while on the main axis it first sums the line and then divides what
 * is left.
 */
#include "engine/Ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/Ui/LayoutRebuilder.h"
#include "engine/Ui/RectTransform.h"

namespace Engine::Ui {

float LinearLayoutGroup::ChildSize(RectTransform& child, int axis) const {
    return control_[axis] ? LayoutRebuilder::PreferredSize(child, axis)
                          : LayoutRebuilder::FittedSize(child, axis);
}

// Force expand is a floor of 1, not a fixed weight: a flexible size of 3 stays 3, while 0 becomes
// 1.
float LinearLayoutGroup::ChildFlexible(RectTransform& child, int axis) const {
    return std::max(LayoutRebuilder::FlexibleSize(child, axis), expand_[axis] ? 1.0f : 0.0f);
}

float LinearLayoutGroup::PreferredSize(int axis) const {
    const auto children = LayoutChildren();
    float total = 0;
    for (RectTransform* child : children) {
        const float size = ChildSize(*child, axis);
        total = axis == mainAxis_ ? total + size : std::max(total, size);
    }
    // The count is unsigned, so an empty group must not reach the subtraction. Three children of
    // 50 with spacing 10 give 170.
    if (axis == mainAxis_ && children.size() > 1) total += spacing_ * static_cast<float>(children.size() - 1);
    return total + GetPadding().Along(axis);
}

void LinearLayoutGroup::Arrange(int axis) {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const float inner = InnerSize(axis);
    const float alignment = AnchorFraction(ChildAlignment(), axis);
    if (axis != mainAxis_) {
        for (RectTransform* child : children) {
            float size = ChildSize(*child, axis);
            if (control_[axis]) {
                const float min = std::max(0.0f, LayoutRebuilder::MinSize(*child, axis));
                // The minimum wins over the line: a minimum of 120 in a line of 100 overflows, and
                // alignment 0.5 then starts the child 10 before the padding edge.
                size = std::max(min, ChildFlexible(*child, axis) > 0 ? inner : std::min(size, inner));
            }
            Place(*child, axis, GetPadding().Start(axis) + (inner - size) * alignment, size);
        }
        return;
    }
    std::vector<float> sizes;
    float used = spacing_ * static_cast<float>(children.size() - 1);
    float flexibleTotal = 0;
    for (RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, axis));
        used += sizes.back();
        flexibleTotal += ChildFlexible(*child, axis);
    }
    const float free = inner - used;
    const bool share = free > 0 && flexibleTotal > 0;
    // Shared space is used up by the children, so the line starts at the padding. Otherwise free
    // may be negative, and an overfull line spills out according to the alignment.
    float position = GetPadding().Start(axis) + (share ? 0 : free * alignment);
    for (size_t i = 0; i < children.size(); ++i) {
        // With 60 free and weights 1 and 2 the extras are 20 and 40. They enlarge a controlled
        // child, but only widen the room around an uncontrolled one.
        const float extra = share ? free * ChildFlexible(*children[i], axis) / flexibleTotal : 0;
        const float size = control_[axis] ? sizes[i] + extra : sizes[i];
        const float room = control_[axis] ? size : sizes[i] + extra;
        Place(*children[i], axis, position + (room - size) * alignment, size);
        position += room + spacing_;
    }
}

}  // namespace Engine::Ui
