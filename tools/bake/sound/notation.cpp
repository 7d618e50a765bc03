/*
 * Turns notation into notes on a grid of steps. MelodyReader fills one melody, whose step count is
 * also the position of the next word. ReadLines splits and repeats words, and ReadWord acts on
 * them. A phrase goes back through ReadLines into the same melody, so its holds and bar lines
 * count as if written out in place.
 */
#include "bake/sound/notation.h"

#include <fmt/format.h>

#include <regex>
#include <sstream>
#include <stdexcept>

namespace shelvora::bake {
namespace {

constexpr int kHitPitch = 69;
constexpr int kDeepestPhrase = 16;
constexpr double kLouder = 1.35, kSofter = 0.6;

int ReadPitch(const std::string& name) {
  if (name == "x") return kHitPitch;
  static const std::regex kNoteName("([A-G])([#b]?)([0-8])");
  std::smatch parts;
  if (!std::regex_match(name, parts, kNoteName)) throw std::runtime_error("\"" + name + "\" is not a note");
  // The place of a letter in this string is its semitone above C: E is 4, F is 5. Bb3 gives 12 * 4
  // + 11 - 1 = 58.
  const int natural = static_cast<int>(std::string_view("C D EF G A B").find(name[0]));
  const int accidental = (parts[2] == "#") - (parts[2] == "b");
  return 12 * (std::stoi(parts[3]) + 1) + natural + accidental;
}

class MelodyReader {
 public:
  MelodyReader(const Json& phrases, int stepsPerBar) : _phrases(phrases), _stepsPerBar(stepsPerBar) {}

  Melody Read(const Json& lines) {
    ReadLines(lines, 0);
    return _melody;
  }

 private:
  void ReadLines(const Json& lines, int depth) {
    static const std::regex kRepeated(R"((.+)\*(\d{1,3}))");
    for (const Json& line : lines) {  // A lone string counts as a list of one.
      std::istringstream words(line.get<std::string>());
      for (std::string word; words >> word;) {
        std::smatch parts;
        const bool repeated = std::regex_match(word, parts, kRepeated);
        const int times = repeated ? std::stoi(parts[2]) : 1;
        for (int i = 0; i < times; ++i) ReadWord(repeated ? parts.str(1) : word, depth);
      }
    }
  }

  void ReadWord(const std::string& word, int depth) {
    if (word == "|") return CheckBarLine();
    // Returns without taking a step of its own, since the words of the phrase have counted theirs.
    if (word.starts_with('$')) return ReadPhrase(word.substr(1), depth + 1);
    if (word == "-") {
      Hold();
    } else if (word != ".") {
      Strike(word);
    }
    ++_melody.steps;
  }

  void CheckBarLine() const {
    // With 16 steps to a bar, 32 passes, and 20 is reported as inside bar 2.
    if (_melody.steps % _stepsPerBar == 0) return;
    throw std::runtime_error(fmt::format("a bar line falls inside bar {}", _melody.steps / _stepsPerBar + 1));
  }

  void ReadPhrase(const std::string& name, int depth) {
    if (!_phrases.contains(name)) throw std::runtime_error("unknown phrase \"" + name + "\"");
    // Stops a phrase that leads back to itself, which would otherwise recurse without end.
    if (depth > kDeepestPhrase) throw std::runtime_error("phrase \"" + name + "\" contains itself");
    ReadLines(_phrases.at(name), depth);
  }

  void Hold() {
    for (Note& note : _melody.notes) {
      // Extends the notes that end exactly here, so a whole chord is held. After a rest none does,
      // and the hold passes as another rest.
      if (note.start + note.length == _melody.steps) ++note.length;
    }
  }

  void Strike(std::string chord) {
    double strength = 1;
    // The mark stands at the end of the word and applies to the whole chord: "C4+E4!" makes both
    // notes louder.
    if (chord.size() > 1 && (chord.ends_with('!') || chord.ends_with('?'))) {
      strength = chord.ends_with('!') ? kLouder : kSofter;
      chord.pop_back();
    }
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) {
      _melody.notes.push_back({.pitch = ReadPitch(name), .start = _melody.steps, .length = 1, .strength = strength});
    }
  }

  // A reference, so the phrases must outlive the reader.
  const Json& _phrases;
  int _stepsPerBar;
  Melody _melody;
};

}  // namespace

Melody ReadMelody(const Json& lines, const Json& phrases, int stepsPerBar) {
  return MelodyReader(phrases, stepsPerBar).Read(lines);
}

}  // namespace shelvora::bake
