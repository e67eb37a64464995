// audio_probe: finds the tones in raw mono 32-bit float samples (what SDL's disk audio
// driver writes for the game's voice) and prints one line per tone:
//   start_s length_s frequency_hz
// A tone is a run of periods of one length.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

constexpr float kArm = 0.02f;            // below -kArm, then above 0: one upward crossing
constexpr double kSamePeriod = 0.05;     // periods this close belong to one tone
constexpr double kLongestPeriod = 0.03;  // a longer gap is silence between tones

struct Tone {
  double start_s, length_s, frequency_hz;
};

std::vector<float> read_samples(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<float> samples;
  float s;
  while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
  return samples;
}

// Upward zero crossings, at fractional sample positions.
std::vector<double> upward_crossings(const std::vector<float>& x) {
  std::vector<double> at;
  bool armed = false;
  for (std::size_t i = 1; i < x.size(); ++i) {
    if (x[i] < -kArm) armed = true;
    if (armed && x[i - 1] <= 0.0f && x[i] > 0.0f) {
      at.push_back(static_cast<double>(i - 1) + x[i - 1] / (x[i - 1] - x[i]));
      armed = false;
    }
  }
  return at;
}

// The tone whose upward crossings are c[first..last]: it starts and ends where the wave
// first and last reaches half its loudest, looked for no further than one period
// outside its crossings (a tone right behind it is not counted in).
Tone measure(const std::vector<float>& x, const std::vector<double>& c, std::size_t first,
             std::size_t last, double rate) {
  const double period = (c[last] - c[first]) / static_cast<double>(last - first);
  const auto from = static_cast<std::size_t>(std::max(0.0, c[first] - period));
  const auto to = std::min(x.size(), static_cast<std::size_t>(c[last] + period));
  float peak = 0.0f;
  for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(x[i]));
  std::size_t begin = from, end = to;
  while (begin < to && std::abs(x[begin]) < peak / 2) ++begin;
  while (end > begin && std::abs(x[end - 1]) < peak / 2) --end;
  return {static_cast<double>(begin) / rate, static_cast<double>(end - begin) / rate,
          rate / period};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: audio_probe FILE [RATE]\n");
    return 2;
  }
  const double rate = argc > 2 ? std::atof(argv[2]) : 48000.0;
  const std::vector<float> x = read_samples(argv[1]);
  const std::vector<double> c = upward_crossings(x);
  std::size_t first = 0;
  for (std::size_t i = 1; i <= c.size(); ++i) {
    const bool ends = i == c.size() || c[i] - c[i - 1] > kLongestPeriod * rate ||
                      (i - first >= 2 && std::abs((c[i] - c[i - 1]) - (c[i - 1] - c[i - 2])) >
                                             kSamePeriod * (c[i - 1] - c[i - 2]));
    if (!ends) continue;
    if (i - 1 - first >= 3) {
      const Tone t = measure(x, c, first, i - 1, rate);
      std::printf("%.5f %.5f %.1f\n", t.start_s, t.length_s, t.frequency_hz);
    }
    first = i;
  }
  return 0;
}
