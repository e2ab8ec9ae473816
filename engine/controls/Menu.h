#pragma once

#include "engine/controls/Control.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that works as a button in a Menu.
class MenuItem : public Sprite {
public:
    using Handler = std::function<void(MenuItem& sender)>;

    static std::shared_ptr<MenuItem> create(std::string_view pictureName, Handler handler);

    MenuItem(PicturePtr picture, Handler handler)
        : Sprite(std::move(picture)), handler_(std::move(handler)) {}

    /// A disabled item looks the same, but lets touches through.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void activate() { handler_(*this); }

private:
    Handler handler_;
    bool enabled_ = true;
};

/// Takes a touch that begins on one of its items, and activates the item on which that touch ends.
class Menu : public Control {
public:
    static std::shared_ptr<Menu> create() { return std::make_shared<Menu>(); }

private:
    bool press(Vec2 point) override { return itemAt(point) != nullptr; }
    void lift(Vec2 point) override;
    MenuItem* itemAt(Vec2 point) const;
};

} // namespace engine
