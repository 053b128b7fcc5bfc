/*
 * Gathers the texts on show by walking down from the root, narrowing the visible window at each
 * container and mask, and keeps removed nodes alive until the frame ends.
 */
#include "engine/scene/Scene.h"

#include "engine/render/Mask.h"

namespace mw {
namespace {

/// What is left of `window` once the node has clipped it.
Bounds clipped(Node& node, Bounds window) {
    if (dynamic_cast<const Container*>(&node))
        window = window.intersected(node.contentBounds());
    if (const Mask* const mask = node.mask()) {
        const MaskPlacement& at = node.maskPlacement();
        // This is the upright box around the mask, so a turned mask leaves a window larger than
        // what it shows.
        window = window.intersected(
            (node.toContent() * Transform::compose(at.position, at.scale, at.rotation)).apply(mask->box()));
    }
    return window;
}

void gatherTexts(Node& node, const Bounds& outerWindow, std::vector<Scene::ShownText>& texts) {
    if (!node.isVisible() || node.alpha() <= 0)
        return;
    const Bounds window = clipped(node, outerWindow);
    // A node with a text of its own speaks for its children, which are then not visited.
    if (const std::string_view text = node.shownText(); !text.empty()) {
        const Bounds bounds = node.contentBounds();
        const Bounds seen = bounds.intersected(window);
        if (seen.width() > 0 && seen.height() > 0)
            texts.push_back({std::string(text), bounds.center()});
    } else if (const Group* const group = node.asGroup()) {
        for (const auto& child : group->children())
            gatherTexts(*child, window, texts);
    }
}

} // namespace

Scene::Scene() : stage_(add<Group>()), overlay_(add<Group>()) {}

std::vector<Scene::ShownText> Scene::shownTexts(const Bounds& screen) {
    std::vector<ShownText> texts;
    gatherTexts(*this, screen, texts);
    return texts;
}

// Each round empties a list that was moved out, so nodes removed meanwhile join a fresh one.
void Scene::endFrame() {
    // A node's destructor may remove further nodes.
    while (!removed_.empty())
        std::exchange(removed_, {}).clear();
}

} // namespace mw
