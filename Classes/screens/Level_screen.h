#pragma once

#include "engine/controls/Label.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/Screen.h"

namespace velvetine {

/// The activity selection's burst layer.
inline std::weak_ptr<ParticleSetup> lvl_particle;

/// The activity selection: a garden path with a picture and a signboard for each activity.
class Level_screen final : public Screen {
public:
    static std::shared_ptr<Level_screen> create() { return std::make_shared<Level_screen>(); }
    static std::shared_ptr<Scene> createScene() { return Scene::create(create()); }

    Level_screen();

private:
    void plantGarden();
    void addEntries();
    void addBackButton();

    /// Starts the music, and gives the host its turn to advertise.
    void DisplayAdd();
    void Start_Vocal();
    void RndTreeAnimation();

    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override { touchPoint = pointOf(touch); }
    void touchEnded(const Touch& touch) override;
    void backKeyReleased() override;

    void pressBackButton();
    /// Leads to the entry's activity. `pressed` is its picture or its board.
    void choose(std::size_t entry, Sprite* pressed);

    std::vector<Sprite*> flowers;
    std::vector<Sprite*> swayTrees;
    std::vector<Sprite*> topTrees;
    std::vector<Sprite*> entryPictures;
    Sprite* background = nullptr;
    Sprite* backButton = nullptr;
    std::vector<Sprite*> entryBoards;
    std::vector<Label*> entryLabels;
    Vec2 touchPoint;
};

} // namespace velvetine
