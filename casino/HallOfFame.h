// The casino's hall of fame: the file "gne.bin" in the user folder, fifteen
// name slots of 15 bytes (each byte shifted by a fixed offset of its place)
// and 775 reserved bytes kept as read. HallOfFameDialog shows it.
#pragma once
#include "casino/CasinoShell.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t HALL_OF_FAME_SIZE = 1000;
constexpr int HALL_OF_FAME_SLOTS = 15;
constexpr int HALL_OF_FAME_NAME = 15;

using HallOfFameBytes = std::array<uint8_t, HALL_OF_FAME_SIZE>;

// The name's slot record: up to 15 characters, zero padded, shifted.
void EncodeHallOfFameName(const char* name, uint8_t out[HALL_OF_FAME_NAME]);
// Slot i's name; empty for a free slot (first stored byte 0) or i outside 0-14.
std::string DecodeHallOfFameSlot(const HallOfFameBytes& file, int slot);
// The first free slot of 0-13, else 14 (later names replace slot 14's).
int PickHallOfFameSlot(const HallOfFameBytes& file);
// The file as far as it holds, the rest zeros; *size gets the bytes read (0
// for none there).
HallOfFameBytes ReadHallOfFameFile(size_t* size = nullptr);
// Adds the name and writes the file; a failed write is told (3200102/3200103)
// and leaves the old file whole. A file of another size is kept aside as
// "gne.bin.bad" first.
bool AddHallOfFameNameToFile(const char* name);
