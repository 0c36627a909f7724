// The place in use lives in the shared library: common/location.h.
#pragma once

#include "common/location.h"
