/*
 * Supplies the default Serialize, which transfers nothing until a record overrides it.
 */
#include "platform/afx/Object.h"

void CObject::Serialize(CArchive& ar) { (void)ar; }
