// Writes the course's sound clip to the WAV file named as the argument: a bar of clicks, then a tune over
// them.

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int sampleRate = 16000;
constexpr double secondsPerBeat = 0.6;
constexpr int beatsPerBar = 4;
constexpr int beats = 5 * beatsPerBar;

struct Note {
    int semitonesAboveC;
    double beats;
};

constexpr Note tune[] = {{0, 1},   {4, 1},   {7, 1},   {4, 1},   {5, 2},   {9, 2},   {7, 0.5}, {9, 0.5},
                         {7, 0.5}, {5, 0.5}, {4, 0.5}, {5, 0.5}, {4, 0.5}, {2, 0.5}, {0, 4}};

/// Adds a struck tone that has died away after `length` beats.
void strike(std::vector<double> &sound, double beat, double length, double hertz, double volume)
{
    const auto first = std::size_t(beat * secondsPerBeat * sampleRate);
    const auto count = std::size_t(length * secondsPerBeat * sampleRate);
    for (std::size_t i = 0; i < count && first + i < sound.size(); ++i) {
        const auto age = double(i);
        const double phase = 2 * std::numbers::pi * hertz * age / sampleRate;
        const double envelope = std::fmin(age / 40, 1) * std::pow(1 - age / double(count), 2);
        sound[first + i] += volume * envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase));
    }
}

bool writeWav(const char *path, const std::vector<double> &sound)
{
    std::ofstream file(path, std::ios::binary);
    const auto number = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.put(char(value >> 8 * i));
    };
    const auto dataSize = std::uint32_t(2 * sound.size());
    file << "RIFF";
    number(36 + dataSize, 4);
    file << "WAVEfmt ";
    number(16, 4); // size of this chunk
    number(1, 2);  // PCM
    number(1, 2);  // channels
    number(sampleRate, 4);
    number(2 * sampleRate, 4); // bytes per second
    number(2, 2);              // bytes per sample
    number(16, 2);             // bits per sample
    file << "data";
    number(dataSize, 4);
    for (const double sample : sound)
        number(std::uint16_t(std::lround(sample * INT16_MAX)), 2);
    return file.flush().good();
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<double> sound(std::size_t(beats * secondsPerBeat * sampleRate));
    for (int beat = 0; beat < beats; ++beat)
        strike(sound, beat, 0.08, beat % beatsPerBar == 0 ? 1760 : 1320,
               beat % beatsPerBar == 0 ? 0.3 : 0.15);

    double beat = beatsPerBar;
    for (const Note &note : tune) {
        strike(sound, beat, note.beats, 523.25 * std::exp2(note.semitonesAboveC / 12.0), 0.35);
        beat += note.beats;
    }
    return argc == 2 && writeWav(argv[1], sound) ? 0 : 1;
}
