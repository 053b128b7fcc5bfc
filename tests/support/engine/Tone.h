/// Sound files made on the spot.
#pragma once

#include "base/Time.h"

#include <string>

namespace mw::test {

/// The bytes of a mono Ogg Vorbis file that holds a 440 Hz tone at half volume.
[[nodiscard]] std::string oggTone(Seconds length);

} // namespace mw::test
