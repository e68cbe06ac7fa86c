#pragma once

#include "engine/platform/TemporaryFolder.h"

using velkit::TemporaryFolder;
