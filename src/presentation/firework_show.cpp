/*
 * Simulates a fireworks display as one flat vector of sparks, capped at kMaxSparks and advanced by
 * a clock the caller drives. The constructor and every advance() call run scheduleLaunches. While
 * the show's time has reached the next launch time and that time is no later than the style's tail
 * allows, it either bursts stars directly or sends up rockets. advance() moves each spark under
 * drag and gravity, records its trail and lets it shed glitter into a side list. It then drops
 * expired sparks, appends the glitter that fits, and opens each expired rocket into a burst where
 * it stopped. All randomness comes from one xorshift state, so the same seed, size and sequence of
 * steps replay the same show.
 */
#include "presentation/firework_show.h"

#include <algorithm>
#include <cmath>

namespace fireworks {

namespace {
constexpr float kTau = 6.28318530718f;

// Bright colours that read well on a projector over the usual red background (so no plain
// red) or a photo.
constexpr quint32 kPalette[] = {0xFFE15A, 0x52FF6E, 0x5AB4FF, 0xC77DFF, 0xFF7AD9,
                                0xFFFFFF, 0xFFA63D, 0x46F5FF, 0xC2FF4A, 0xB9C9FF};
constexpr quint32 kGold = 0xFFC850;
constexpr quint32 kWhiteGold = 0xFFF2C0;

// Time a show leaves after its last launch so the last sparks can fade out in time.
double launchTail(Style style) {
    switch (style) {
    case Style::Peony:
        return 1.7;
    case Style::WillowRockets:
        return 2.6;
    case Style::RingsAndHearts:
        return 1.9;
    }
    return 2.0;
}
} // namespace

// Gives the share of life left, from 1 at birth down to 0, with ages past the life held at 0. For
// example, age 0.6 of a 1.2 s life gives 0.5.
float Spark::fade() const {
    const float left = 1.0f - age / life;
    return left <= 0 ? 0.0f : left;
}

FireworkShow::FireworkShow(Style style, double width, double height, quint32 seed,
                           double durationSeconds)
    : m_style(style), m_width(float(width)), m_height(float(height)), m_duration(durationSeconds),
      m_rng(seed ? seed : 0x9E3779B9u) {
    // The vector is reserved to the cap, and roomFor keeps every addition within it, so the vector
    // is not reallocated as sparks come and go.
    m_sparks.reserve(kMaxSparks);
    scheduleLaunches(); // something shows at once
}

void FireworkShow::resize(double width, double height) {
    m_width = float(width);
    m_height = float(height);
}

float FireworkShow::random(float low, float high) {
    // xorshift32: cheap, and a seed replays the same show.
    m_rng ^= m_rng << 13;
    m_rng ^= m_rng >> 17;
    m_rng ^= m_rng << 5;
    // The low 24 bits over 2^24 give a fraction from 0 to just under 1, which is then scaled into
    // the range from low to high.
    return low + (high - low) * float(m_rng & 0xFFFFFF) / float(0x1000000);
}

quint32 FireworkShow::pickColour() {
    const int count = int(sizeof(kPalette) / sizeof(kPalette[0]));
    // int() truncates; the min catches float rounding that would give count itself.
    return kPalette[std::min(count - 1, int(random(0, float(count))))];
}

bool FireworkShow::roomFor(int count) const {
    return int(m_sparks.size()) + count <= kMaxSparks;
}

Spark& FireworkShow::addSpark(SparkKind kind, float x, float y, float vx, float vy, float life,
                              float size, quint32 colour) {
    Spark spark;
    spark.kind = kind;
    spark.x = x;
    spark.y = y;
    spark.vx = vx;
    spark.vy = vy;
    spark.life = life;
    spark.size = size;
    spark.colour = colour;
    m_sparks.push_back(spark);
    // The reference is to the vector's last element and stays good only until the next push.
    return m_sparks.back();
}

void FireworkShow::scheduleLaunches() {
    const double lastLaunch = std::max(0.3, m_duration - launchTail(m_style));
    // Missed launches are caught up in one call, each one moving m_nextLaunch on by its style's
    // random interval. For example, a 10 s Peony show stops launching once m_nextLaunch passes 8.3
    // s.
    while (m_time >= m_nextLaunch && m_nextLaunch <= lastLaunch) {
        const float H = m_height;
        const float x = random(0.12f, 0.88f) * m_width;
        // Direct bursts open across the middle 76% of the width, between 14% and 50% of the height
        // measured from the top.
        const float y = random(0.14f, 0.5f) * H;
        switch (m_style) {
        case Style::Peony:
            burstAt(x, y, BurstShape::Peony, pickColour(), pickColour());
            m_nextLaunch += random(0.16f, 0.3f);
            break;
        case Style::WillowRockets:
            // Rockets ignore x and y: each one picks its own start and bursts where it stops. A
            // second rocket follows about half of the time.
            launchRocket(BurstShape::Willow, kGold);
            if (random(0, 1) < 0.5f)
                launchRocket(BurstShape::Willow, kGold);
            m_nextLaunch += random(0.2f, 0.34f);
            break;
        case Style::RingsAndHearts:
            burstAt(x, y, random(0, 1) < 0.4f ? BurstShape::Heart : BurstShape::Ring, pickColour(),
                    pickColour());
            m_nextLaunch += random(0.26f, 0.4f);
            break;
        }
        ++m_launched;
    }
}

void FireworkShow::launchRocket(BurstShape shape, quint32 colour) {
    if (!roomFor(1))
        return;
    const float H = m_height;
    const float rise = random(0.55f, 0.8f);             // seconds to the top
    const float climb = random(0.5f, 0.82f) * H;        // pixels to the top
    // Without drag, a start speed of -gravity*rise brings the rocket to rest after rise seconds,
    // having climbed gravity*rise²/2 = climb. For example, 540 px in 0.6 s gives gravity 3000
    // px/s² and a start speed of -1800 px/s. Its life equals rise, so it expires at the top.
    const float gravity = 2.0f * climb / (rise * rise); // stops it right there
    Spark& rocket =
        addSpark(SparkKind::Rocket, random(0.15f, 0.85f) * m_width, H + 4,
                 random(-0.04f, 0.04f) * H, -gravity * rise, rise, 0.02f * H, kWhiteGold);
    rocket.gravity = gravity;
    rocket.trailLength = 8;
    rocket.emitGlitter = 70;
    rocket.burst = shape;
    rocket.burstColour = colour;
}

void FireworkShow::burstAt(float x, float y, BurstShape shape, quint32 colour, quint32 second) {
    if (roomFor(1)) {
        // The flash takes one slot ahead of the stars, which then fill whatever room is left.
        Spark& flash = addSpark(SparkKind::Flash, x, y, 0, 0, 0.22f, 0.2f * m_height, colour);
        flash.burstColour = 0xFFFFFF;
    }
    switch (shape) {
    case BurstShape::Peony:
        burstPeony(x, y, colour, second);
        break;
    case BurstShape::Willow:
        burstWillow(x, y);
        break;
    case BurstShape::Ring:
        burstRing(x, y, colour);
        // About 60% of Ring bursts get a second ring in the second colour, with its own random
        // tilt and turn.
        if (random(0, 1) < 0.6f)
            burstRing(x, y, second);
        break;
    case BurstShape::Heart:
        burstHeart(x, y, colour);
        break;
    }
}

void FireworkShow::burstPeony(float x, float y, quint32 colour, quint32 second) {
    const float H = m_height;
    const int stars = 130;
    const float speed = random(0.5f, 0.62f) * H;
    for (int i = 0; i < stars && roomFor(1); ++i) {
        const float angle = random(0, kTau);
        // A sphere seen from the side: most stars near the rim, some inside.
        const float along = std::sqrt(1.0f - std::pow(random(0, 1), 2.0f));
        // For a uniform u, along = sqrt(1-u²). For example, u = 0.5 gives about 0.87, so half of
        // the stars fly at more than 0.87 of full speed.
        const float v = speed * along * random(0.9f, 1.05f);
        Spark& s = addSpark(SparkKind::Star, x, y, v * std::cos(angle), v * std::sin(angle),
                            random(1.2f, 1.6f), random(0.017f, 0.021f) * H, colour);
        s.drag = 2.6f;
        s.gravity = 0.11f * H;
        s.trailLength = 7;
        // About a quarter of the stars get a twinkle rate; the rest get none.
        s.twinkle = random(0, 1) < 0.25f ? random(8, 14) : 0;
    }
    // A pistil: a small core of a second colour.
    const int core = 36;
    for (int i = 0; i < core && roomFor(1); ++i) {
        const float angle = random(0, kTau);
        const float v = speed * 0.42f * random(0.6f, 1.0f);
        Spark& s = addSpark(SparkKind::Star, x, y, v * std::cos(angle), v * std::sin(angle),
                            random(0.9f, 1.2f), 0.016f * H, second);
        s.drag = 2.6f;
        s.gravity = 0.1f * H;
        s.trailLength = 3;
    }
}

void FireworkShow::burstWillow(float x, float y) {
    const float H = m_height;
    const int stars = 64;
    const float speed = random(0.34f, 0.42f) * H;
    for (int i = 0; i < stars && roomFor(1); ++i) {
        const float angle = random(0, kTau);
        // The square root of a uniform 0.25 to 1 spreads speeds from half to full, with more of
        // them at the fast end.
        const float v = speed * std::sqrt(random(0.25f, 1.0f));
        Spark& s = addSpark(SparkKind::Star, x, y, v * std::cos(angle), v * std::sin(angle),
                            random(1.8f, 2.4f), random(0.014f, 0.018f) * H,
                            random(0, 1) < 0.8f ? kGold : kWhiteGold);
        s.drag = 1.9f;
        s.gravity = 0.16f * H;
        // The longest trail the ring buffer holds.
        s.trailLength = kMaxTrail;
        s.emitGlitter = random(0, 1) < 0.3f ? 4 : 0;
        s.burstColour = kGold;
    }
}

void FireworkShow::burstRing(float x, float y, quint32 colour) {
    const float H = m_height;
    const int stars = 52;
    const float speed = random(0.38f, 0.5f) * H;
    const float tilt = random(0.45f, 1.0f); // a ring seen at an angle is an ellipse
    const float turn = random(0, kTau);
    const float c = std::cos(turn), s = std::sin(turn);
    for (int i = 0; i < stars && roomFor(1); ++i) {
        const float angle = kTau * float(i) / float(stars);
        const float ex = std::cos(angle) * speed;
        const float ey = std::sin(angle) * speed * tilt;
        // Each velocity is a point on a circle of radius speed, squashed vertically by tilt and
        // then rotated by turn. Evenly spaced angles give an evenly spaced ellipse of stars.
        Spark& star = addSpark(SparkKind::Star, x, y, ex * c - ey * s, ex * s + ey * c,
                               random(1.3f, 1.5f), 0.019f * H, colour);
        star.drag = 2.2f;
        star.gravity = 0.05f * H;
        star.trailLength = 4;
        star.emitGlitter = 9;
        star.twinkle = 6;
        star.burstColour = kWhiteGold;
    }
}

void FireworkShow::burstHeart(float x, float y, quint32 colour) {
    const float H = m_height;
    const int stars = 64;
    const float scale = random(0.022f, 0.027f) * H; // half-width about scale * 16 / drag
    for (int i = 0; i < stars && roomFor(1); ++i) {
        const float t = kTau * float(i) / float(stars);
        const float st = std::sin(t);
        const float hx = 16.0f * st * st * st;
        // This is the heart curve with y negated, because screen y grows downward. t = 0 gives the
        // notch at hy = -5, and t = π gives the point at hy = 17, below the centre.
        const float hy = -(13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) -
                           std::cos(4 * t));
        Spark& star = addSpark(SparkKind::Star, x, y, hx * scale, hy * scale, random(1.35f, 1.55f),
                               0.013f * H, colour);
        star.drag = 2.2f;
        star.gravity = 0.04f * H;
        star.trailLength = 4;
        star.emitGlitter = 8;
        star.twinkle = 5;
        star.burstColour = 0xFFFFFF;
    }
}

void FireworkShow::step(Spark& spark, float dt, std::vector<Spark>& born) {
    spark.age += dt;
    if (spark.drag > 0) {
        // Exponential decay of velocity, exact for any dt. For example, after one second at drag
        // 2.6 about 7% of the speed remains.
        const float keep = std::exp(-spark.drag * dt);
        spark.vx *= keep;
        spark.vy *= keep;
    }
    // Velocity is updated before position, so this step's gravity already moves the spark.
    spark.vy += spark.gravity * dt;
    spark.x += spark.vx * dt;
    spark.y += spark.vy * dt;
    if (spark.trailLength > 0) {
        // The trail is a ring of kMaxTrail points with x and y interleaved. trailHead is the next
        // slot, and trailCount is how many of the newest points are kept, at most trailLength.
        spark.trail[2 * spark.trailHead] = spark.x;
        spark.trail[2 * spark.trailHead + 1] = spark.y;
        spark.trailHead = quint8((spark.trailHead + 1) % kMaxTrail);
        spark.trailCount = quint8(std::min<int>(spark.trailCount + 1, spark.trailLength));
    }
    if (spark.emitGlitter <= 0 || spark.age >= spark.life)
        return;
    // emitGlitter is a rate per second, and the fraction left over carries in emitDebt. For
    // example, 70 per second at dt 0.016 accrues 1.12, so about one glitter is born each step.
    spark.emitDebt += spark.emitGlitter * dt;
    const float H = m_height;
    while (spark.emitDebt >= 1) {
        spark.emitDebt -= 1;
        // At the cap the debt is still paid off, so glitter skipped now does not pour out later
        // all at once.
        if (int(m_sparks.size() + born.size()) >= kMaxSparks)
            continue;
        Spark g;
        g.kind = SparkKind::Glitter;
        g.x = spark.x + random(-3, 3);
        g.y = spark.y + random(-3, 3);
        const bool tail = spark.kind == SparkKind::Rocket;
        g.vx = random(-0.03f, 0.03f) * H + (tail ? spark.vx * 0.1f : 0);
        g.vy = random(-0.02f, 0.04f) * H;
        g.life = tail ? random(0.25f, 0.45f) : random(0.3f, 0.6f);
        g.size = random(0.007f, 0.011f) * H;
        g.drag = 3;
        g.gravity = 0.12f * H;
        g.twinkle = random(14, 24);
        g.colour = spark.burstColour ? spark.burstColour : kWhiteGold;
        // Rocket tails pick at random between a fixed colour and kWhiteGold instead of using
        // burstColour.
        if (tail)
            g.colour = random(0, 1) < 0.5f ? 0xFFB347 : kWhiteGold;
        born.push_back(g);
    }
}

void FireworkShow::advance(double seconds) {
    // dt is held between 0 and 0.05 s, so after a stall the show slows down instead of jumping,
    // and a negative step counts as zero.
    const float dt = float(std::clamp(seconds, 0.0, 0.05));
    m_time += dt;
    std::vector<Spark> born;
    // New glitter goes into born rather than m_sparks, because pushing into the vector being
    // iterated would invalidate the loop.
    for (Spark& spark : m_sparks)
        step(spark, dt, born);
    // Rockets that reached the top open into their burst.
    std::vector<Spark> rockets;
    for (const Spark& spark : m_sparks) {
        if (spark.kind == SparkKind::Rocket && spark.age >= spark.life)
            rockets.push_back(spark);
    }
    // Expired sparks are removed first so that new glitter and bursts find room. Glitter is
    // appended before the bursts, so near the cap the bursts are the ones that lose stars.
    m_sparks.erase(std::remove_if(m_sparks.begin(), m_sparks.end(),
                                  [](const Spark& s) { return s.age >= s.life; }),
                   m_sparks.end());
    for (const Spark& g : born) {
        if (roomFor(1))
            m_sparks.push_back(g);
    }
    for (const Spark& rocket : rockets)
        burstAt(rocket.x, rocket.y, rocket.burst, rocket.burstColour, pickColour());
    // Launches are checked after the sparks move, at the time already advanced by dt.
    scheduleLaunches();
}

} // namespace fireworks
