/*
 * Turns the JSON text of an emitter file into an EmitterData. readEmitter() hands read() to the
 * JSON reader, and read() first limits the allowed keys, then fills the data in three passes:
 * emission, motion and look. Absent optional fields take defaults, some of which are derived from
 * fields read earlier, so the order within a pass matters.
 */
#include "engine/particles/EmitterData.h"

#include "base/JsonCursor.h"
#include "engine/render/BlendNames.h"

namespace mw {
namespace {

constexpr double kUsualMaxParticles = 50;
/// Keeps a slip of the pen from exhausting memory.
constexpr double kMostParticles = 100'000;

// Accepts one number, which gets no variance, or a pair of value and variance. The fallback is
// replaced as a whole: an angle of 90 alone means exactly 90, and does not keep the default
// variance of 180.
Varied readVaried(const JsonCursor& field, Varied fallback = {}) {
    if (!field)
        return fallback;
    return field.isNumber() ? Varied{field.number()} : Varied{field.pair().x, field.pair().y};
}

// The range matters beyond tidiness: burst and maxParticles are later cast to an unsigned size,
// which is undefined for a negative double.
double readAmount(const JsonCursor& field, double fallback) {
    if (field && (field.number() < 0 || field.number() > kMostParticles))
        field.fail("out of range");
    return field.numberOr(fallback);
}

Color readColor(const JsonCursor& file, const std::string& key, Color fallback) {
    const Color whole = file[key].colorOr(fallback);
    // A single channel key overrides that channel of the whole colour, so a file may give the
    // colour, the channels or a mixture of both.
    return {file[key + "Red"].numberOr(whole.r), file[key + "Green"].numberOr(whole.g),
            file[key + "Blue"].numberOr(whole.b), file[key + "Alpha"].numberOr(whole.a)};
}

void readEmission(const JsonCursor& file, EmitterData& data) {
    // A negative duration leaves the member absent, which means an endless emission.
    if (const double duration = file["duration"].number(); duration >= 0)
        data.duration = Seconds(duration);
    data.lifespan = {readAmount(file["particleLifespan"], 0),
                     readAmount(file["particleLifespanVariance"], 0)};

    const double burst = readAmount(file["burst"], 0);
    double most = readAmount(file["maxParticles"], kUsualMaxParticles);
    // Without a burst or a given rate, the rate is chosen to keep the system full: 50 particles
    // that live 2 seconds need 25 births a second. The test for a positive lifespan also prevents
    // a division by zero.
    const bool fillsUp = burst == 0 && data.lifespan.value > 0;
    data.rate = readAmount(file["rate"], fillsUp ? std::min(most / data.lifespan.value, kMostParticles) : 0);
    // With a rate or a burst but no explicit limit, room is made for all that can be alive at
    // once. A burst of 5, a rate of 10 and a life of 2 ± 1 seconds give ceil(5 + 10 * 3) = 35.
    // This needs the lifespan and the rate to be set already.
    if (!file["maxParticles"] && (file["rate"] || burst > 0))
        most = std::min(std::ceil(burst + data.rate * data.longestLife().count()), kMostParticles);
    data.burst = static_cast<std::size_t>(burst);
    data.maxParticles = static_cast<std::size_t>(most);
}

void readMotion(const JsonCursor& file, EmitterData& data) {
    // The names must stay in the order of the enumerators, because the choice is cast straight to
    // Space.
    data.space = static_cast<EmitterData::Space>(file["space"].choice({"emitter", "parent", "stage"}));
    data.area = file["area"].pairOr({});
    data.radius = readVaried(file["radius"]);
    data.angle = readVaried(file["angle"], data.angle);
    data.speed = readVaried(file["speed"]);
    data.gravity = file["gravity"].pairOr({});
    data.radialAcceleration = readVaried(file["radialAcceleration"]);
    data.tangentialAcceleration = readVaried(file["tangentialAcceleration"]);
    data.orbit = readVaried(file["orbit"]);
    data.drag = readAmount(file["drag"], 0);
}

void readLook(const JsonCursor& file, EmitterData& data) {
    data.textureFileName = file["textureFileName"].textOr("");
    data.blend = readBlend(file["blend"]);
    data.startSize = readVaried(file["startSize"], data.startSize);
    if (file["finishSize"])
        data.finishSize = readVaried(file["finishSize"]);
    data.rotation = readVaried(file["rotation"]);
    data.spin = readVaried(file["spin"]);
    data.alignToMotion = file["alignToMotion"].flagOr(false);

    data.startColor = readColor(file, "startColor", kWhite);
    // Falls back to the start colour just read, channel overrides included, so a file without a
    // finish colour keeps one colour throughout.
    data.finishColor = readColor(file, "finishColor", data.startColor);
    if (file["colorVariance"]) {
        const auto channels = file["colorVariance"].items(4, 4);
        data.colorVariance = {channels[0].number(), channels[1].number(), channels[2].number(),
                              channels[3].number()};
    }
    data.fadeIn = file["fadeIn"].numberOr(0);
    data.fadeOut = file["fadeOut"].numberOr(0);
}

EmitterData read(const JsonCursor& file) {
    // clang-format off
    file.allowOnly({"configName", "duration", "rate", "burst", "maxParticles",
                    "particleLifespan", "particleLifespanVariance",
                    "space", "area", "radius", "angle", "speed", "gravity",
                    "radialAcceleration", "tangentialAcceleration", "orbit", "drag",
                    "textureFileName", "blend", "startSize", "finishSize", "rotation", "spin", "alignToMotion",
                    "startColor", "startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha",
                    "finishColor", "finishColorRed", "finishColorGreen", "finishColorBlue", "finishColorAlpha",
                    "colorVariance", "fadeIn", "fadeOut"});
    // clang-format on
    EmitterData data{.configName = file["configName"].text()};
    readEmission(file, data);
    readMotion(file, data);
    readLook(file, data);
    return data;
}

} // namespace

Result<EmitterData> readEmitter(std::string_view text, const std::string& fileName) {
    return readJsonText<EmitterData>(text, fileName, read);
}

} // namespace mw
