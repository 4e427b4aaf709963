// The key-value store that keeps the player's progress. Reads come from memory; changes reach the disk
// together at the end of their frame. Trouble with the file is reported and never stops the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Store {

// A value of another type reads as absent. None of these allocates.
int GetInt(std::string_view key, int absent = 0);
float GetFloat(std::string_view key, float absent = 0);
// Valid until that key is next set.
std::string_view GetString(std::string_view key, std::string_view absent = "");
bool HasKey(std::string_view key);
// In ascending order.
std::vector<std::string> KeysStartingWith(std::string_view prefix);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

// For the frame loop. Each edition has a file of its own in the folder; without a folder nothing is kept.
enum class Edition { Touch, Headset };
void Open(const std::string& folder, Edition edition);
void Commit();
void Close();

}  // namespace Engine::Store
