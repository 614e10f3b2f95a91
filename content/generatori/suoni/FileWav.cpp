/*
 * Builds the whole file in memory, header first and samples after it, then writes it in one go;
 * each size field is worked out from the sample count before a byte is laid down.
 */
#include "FileWav.h"

#include <fstream>

namespace {

// WAV fields are little-endian whatever the machine that writes them.
void Parola32(std::vector<char> &b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void Parola16(std::vector<char> &b, std::uint16_t v)
{
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void Etichetta(std::vector<char> &b, const char *quattro) { b.insert(b.end(), quattro, quattro + 4); }

} // namespace

bool FileWav::Scrivi(const std::string &percorso, int campioniAlSecondo, const std::vector<std::int16_t> &campioni)
{
    const std::uint32_t datiByte = static_cast<std::uint32_t>(campioni.size() * 2);
    std::vector<char> b;
    b.reserve(44 + datiByte);
    Etichetta(b, "RIFF");
    // This size leaves out the RIFF tag and the field itself, 8 bytes of the 44-byte header: 100
    // samples make 200 data bytes, so 236 goes here.
    Parola32(b, 36 + datiByte);
    Etichetta(b, "WAVE");
    Etichetta(b, "fmt ");
    Parola32(b, 16);
    Parola16(b, 1); // PCM
    Parola16(b, 1); // mono
    Parola32(b, static_cast<std::uint32_t>(campioniAlSecondo));
    Parola32(b, static_cast<std::uint32_t>(campioniAlSecondo) * 2); // bytes per second
    Parola16(b, 2);                                                 // bytes per sample frame
    Parola16(b, 16);                                                // bits per sample
    Etichetta(b, "data");
    Parola32(b, datiByte);
    // The cast to unsigned keeps the bit pattern of a negative sample: -2 becomes 0xFFFE and goes
    // out as FE FF.
    for (std::int16_t c : campioni)
        Parola16(b, static_cast<std::uint16_t>(c));

    std::ofstream file(percorso, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file.write(b.data(), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(file);
}
