/*
 * Turns touches on a menu into activations: one hit test decides both whether a touch is taken
 * when it begins and which item, if any, is activated where it ends.
 */
#include "engine/controls/Menu.h"

#include "engine/Services.h"
#include "engine/render/TextureCache.h"

namespace engine {

std::shared_ptr<MenuItem> MenuItem::create(std::string_view pictureName, Handler handler) {
    return std::make_shared<MenuItem>(textures().load(pictureName), std::move(handler));
}

void Menu::lift(Vec2 point) {
    if (MenuItem* item = itemAt(point)) {
        item->activate();
    }
}

MenuItem* Menu::itemAt(Vec2 point) const {
    // Where items overlap, the first child in order wins.
    for (const auto& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item != nullptr && item->isVisible() && item->isEnabled() && item->contains(point)) {
            return item;
        }
    }
    return nullptr;
}

} // namespace engine
