// Seeded chance for the tests that throw random input at the library.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <random>
#include <string>

namespace pz::test {

// The same seed gives the same throws in every build.
class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}

  int Below(size_t count) { return static_cast<int>(engine_() % count); }
  bool OneIn(int count) { return Below(count) == 0; }
  template <class T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }

  // Mostly what a host might mean, and now and then what no host should pass.
  int16_t Word() {
    if (OneIn(16)) return Pick<int16_t>({-1, -1, -2, 255, 32767, -32768});
    return static_cast<int16_t>(Below(Pick({2, 2, 3, 3, 5, 9, 36})));
  }
  double Number() {
    if (OneIn(8)) return Pick<double>({NAN, INFINITY, -INFINITY, 1e308, -1e308, 3e38, 1e-308, 1e9});
    return Pick({0.01, 0.1, 1.0, 1.0, -1.0, 10.0, 1000.0}) * Below(12);
  }
  float Float() {
    const double number = Number();
    return std::abs(number) == 1e308 ? 1e-38f : static_cast<float>(number);
  }
  // Of the pieces that format codes are made of, with whole and broken double-byte characters.
  std::string Text() {
    std::string text;
    for (int pieces = Below(Pick({3, 6, 40})); pieces > 0; --pieces) {
      text +=
          Pick({"0",  "#",     ".", ",",     "%",    "E+",  ";",       "\"",       "\\",  "?/?",
                "$",  "[Red]", "[", "[<=1]", "yyyy", "mmm", "d",       "h:",       "ss",  "AM/PM",
                "_)", "*",     "@", " ",     "\r\n", "-",   "General", "\xd6\xd0", "\xd6"});
    }
    return text;
  }
  // Changes a few bytes and words, and may cut the end off.
  std::string Damage(std::string bytes) {
    for (int changes = Pick({1, 1, 2, 8}); changes > 0; --changes) {
      const size_t at = Below(bytes.size());
      const std::string word = Pick<std::string>({{static_cast<char>(Below(256))},
                                                  {static_cast<char>(Below(40))},
                                                  {0, 0},
                                                  "\xff\xff",
                                                  "\xff\x7f",
                                                  "\x80\x7f",
                                                  "\xff\xff\xff\x7f"});
      bytes.replace(at, word.size(), word);
    }
    if (OneIn(16)) bytes.resize(Below(bytes.size()));
    return bytes;
  }

 private:
  std::mt19937 engine_;
};

// Plays the rounds from 0, or as many from the seed in PZ_FUZZ_SEED, which it then prints one by
// one. `play(dice)` must depend on nothing else.
template <class Play>
void PlayRounds(uint32_t count, Play play) {
  const char* chosen = std::getenv("PZ_FUZZ_SEED");
  const auto first = static_cast<uint32_t>(chosen ? std::atoi(chosen) : 0);
  for (uint32_t seed = first; seed < first + count && !testing::Test::HasFailure(); ++seed) {
    if (chosen) std::printf("Seed %u\n", seed), std::fflush(stdout);
    SCOPED_TRACE("seed " + std::to_string(seed));
    Dice dice(seed);
    play(dice);
  }
}

}  // namespace pz::test
