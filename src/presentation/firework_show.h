#pragma once

#include <QtGlobal>
#include <array>
#include <vector>

// The firework simulation behind the celebration: shells, stars and glitter moving under drag
// and gravity, in pixels of the area they fill. It knows nothing of painting; the overlay
// draws each spark as a glow with its trail. The number of sparks is bounded so that a show
// costs the same on any screen.
namespace fireworks {

enum class Style {
    Peony = 1,         // round bursts of coloured stars appearing all over the sky
    WillowRockets = 2, // rockets rise with sparkling tails and open into drooping gold willows
    RingsAndHearts = 3 // rings and hearts of stars that shed twinkling glitter
};

enum class SparkKind : quint8 { Rocket, Star, Glitter, Flash };
enum class BurstShape : quint8 { Peony, Willow, Ring, Heart };

inline constexpr int kMaxTrail = 11;

struct Spark {
    float x = 0, y = 0;   // position in pixels
    float vx = 0, vy = 0; // pixels per second
    float age = 0, life = 1;
    float size = 4;        // glow diameter in pixels
    float drag = 0;        // velocity loss per second (exponential)
    float gravity = 0;     // pixels per second squared
    float twinkle = 0;     // 0 steady, else flicker frequency in Hz
    float emitGlitter = 0; // glitter sparks shed per second
    quint32 colour = 0;    // 0xRRGGBB
    quint32 burstColour = 0;
    SparkKind kind = SparkKind::Star;
    BurstShape burst = BurstShape::Peony; // what a rocket opens into
    quint8 trailLength = 0;               // samples kept, at most kMaxTrail
    quint8 trailCount = 0;
    quint8 trailHead = 0;
    std::array<float, 2 * kMaxTrail> trail{};
    float emitDebt = 0;

    float fade() const; // 1 at birth, 0 at the end of life
    // i = 0 is the newest trail sample.
    float trailX(int i) const { return trail[2 * ((trailHead + kMaxTrail - 1 - i) % kMaxTrail)]; }
    float trailY(int i) const {
        return trail[2 * ((trailHead + kMaxTrail - 1 - i) % kMaxTrail) + 1];
    }
};

class FireworkShow {
  public:
    static constexpr int kMaxSparks = 2200;

    // seed drives every choice of the show, so a seed replays the same show.
    FireworkShow(Style style, double width, double height, quint32 seed,
                 double durationSeconds = 4.0);

    void advance(double seconds);
    void resize(double width, double height);

    Style style() const { return m_style; }
    double elapsed() const { return m_time; }
    const std::vector<Spark>& sparks() const { return m_sparks; }
    int launched() const { return m_launched; }

  private:
    float random(float low, float high);
    quint32 pickColour();
    void scheduleLaunches();
    void launchRocket(BurstShape shape, quint32 colour);
    void burstAt(float x, float y, BurstShape shape, quint32 colour, quint32 second);
    void burstPeony(float x, float y, quint32 colour, quint32 second);
    void burstWillow(float x, float y);
    void burstRing(float x, float y, quint32 colour);
    void burstHeart(float x, float y, quint32 colour);
    Spark& addSpark(SparkKind kind, float x, float y, float vx, float vy, float life, float size,
                    quint32 colour);
    bool roomFor(int count) const;
    void step(Spark& spark, float dt, std::vector<Spark>& born);

    Style m_style;
    float m_width;
    float m_height;
    double m_duration;
    double m_time = 0;
    double m_nextLaunch = 0;
    int m_launched = 0;
    quint32 m_rng;
    std::vector<Spark> m_sparks;
};

} // namespace fireworks
