#pragma once

#include "game/Screens/Common/Screen.h"

namespace mw::game {

/// The hub: a room whose objects lead to the story, the wardrobe, the garden and the magic book.
class ContentHome final : public Screen {
public:
    static constexpr std::string_view kPath = paths::kHome;
    static constexpr bool kNeedsConfig = false;

    ContentHome(const GameServices& game, zm::ZMContentStack& stack, zm::Route route);

private:
    struct RoomObject;

    void onStart() override;
    void onLeave(bool keepSoundAlive) override;

    void addScenery(Group& room);
    void addObjects(Group& room);
    void addObject(Group& room, const RoomObject& object);
    void addBottomRow();
    void addEditorButton(Group& row);

    void openWardrobe();
    void openGarden();
    void openMagicBook();
    void openDiary();
    void openSocialPage();
    void openMoreGames();
};

} // namespace mw::game
