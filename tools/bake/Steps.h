#pragma once

namespace wk {

class Baker;

// Each step takes its sources from the baker and adds a job for every asset that it makes.

// content/art/**.svg to sprites and rigs.
void AddArt(Baker& baker);
// The installed typefaces, under the names of their roles.
void AddFonts(Baker& baker);
// content/music/**.abc to Ogg files.
void AddMusic(Baker& baker);
// The recipes of content/sounds and content/ambience to an Ogg file for each sound.
void AddSounds(Baker& baker);

}  // namespace wk
