#pragma once

namespace wk {

class Baker;

// Each step takes its sources from the baker and adds a job for every asset that it makes.

// content/art/**.svg to sprites and rigs.
void AddArt(Baker& baker);
// The installed typefaces, under the names of their roles.
void AddFonts(Baker& baker);

}  // namespace wk
