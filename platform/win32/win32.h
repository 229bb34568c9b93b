// The Windows user and graphics stand-ins as a whole.
#pragma once

#include "platform/afx/WinTypes.h"
#include "platform/win32/WinGdi.h"
#include "platform/win32/WinUser.h"
