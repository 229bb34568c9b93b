// CObArray: an array of CObject pointers that owns nothing.
#pragma once

#include "platform/afx/AfxArray.h"

class CObArray : public CAfxArray<CObject*> {};
