#pragma once

#include "engine/scene/Group.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw::zm {
class StateImage;
class ZMAudio;
class ZMStyle;
} // namespace mw::zm

namespace mw::game {

class CryptexCell;

/// A row of wheels on which an answer is spelt, centred on its origin.
class Cryptex final : public Group, public zm::ZMGameObject {
public:
    Cryptex(const zm::CoreServices& core, const zm::ZMStyle& style, zm::ZMAudio& audio,
            std::size_t answerLength, std::string_view values);

    /// From left to right.
    [[nodiscard]] const std::vector<std::shared_ptr<CryptexCell>>& wheels() const { return wheels_; }
    [[nodiscard]] std::string getResult() const;

    /// Shakes in a red glow.
    void playWrongAnswer();
    /// Glows green and throws sparks.
    void playRightAnswer();

private:
    /// Ends the answer to an earlier try, too.
    void showGlow(const char* state);

    zm::ZMAudio& audio_;
    std::vector<std::shared_ptr<CryptexCell>> wheels_;
    std::shared_ptr<Group> glow_;
    std::vector<std::shared_ptr<zm::StateImage>> glowEnds_;
    /// Known from the first answer on.
    std::optional<double> restX_;
};

} // namespace mw::game
