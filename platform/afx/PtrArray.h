// CPtrArray: an array of untyped pointers that owns nothing.
#pragma once

#include "platform/afx/AfxArray.h"

class CPtrArray : public CAfxArray<void*> {};
