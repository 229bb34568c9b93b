// The platform layer's Windows user and graphics services as a whole.
#pragma once

#include "platform/afx/WinTypes.h"
#include "platform/win32/WinGdi.h"
#include "platform/win32/WinUser.h"
