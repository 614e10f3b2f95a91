#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A 16-bit PCM mono WAV file: the plainest kind every sound player reads.
class FileWav
{
public:
    // Writes the file with a canonical 44-byte header; false if it could not
    // be written.
    static bool Scrivi(const std::string &percorso, int campioniAlSecondo, const std::vector<std::int16_t> &campioni);
};
