#pragma once

#include <memory>

#include "state/config/ContentFiles.h"

namespace wk {

class SourceMap;
struct Deployment;
struct Settings;

// Both throw RecordError, as "file:line: what is wrong".
std::unique_ptr<Settings> LoadSettings(const ContentFiles& content, SourceMap* sources = nullptr);
Deployment LoadDeployment(const ContentFiles& content = ContentFiles::Baked());

// The game's own configuration, read once for the whole process. Safe from any thread.
const Settings& BakedSettings();

}  // namespace wk
