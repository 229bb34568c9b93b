/*
 * Gives FuzzLoads three stored CConcBasic streams: a default record, a populated one, and the
 * populated one changed further.
 */
#include "FuzzDriver.h"
#include "model/ConcBasic.h"

namespace {

void Populate(CConcBasic& r) {
  r.m_nTypeUnit = UNIT_SI;
  r.m_nTypeMember = MEMBER_COLUMN_CIRCLE;
  r.m_strTitle = "원형 기둥 C1";
  r.m_dR = 400;
  r.m_dDiaT1[0] = 25, r.m_dDistT1[0] = 60, r.m_dEaOuterArc[0] = 12;
  r.m_dDistT2[1] = 70;  // outside the form
  r.m_arrPointLoad.Add(CDPoint(12, 300));
  r.m_arrPointLoad.Add(CDPoint(-8, 150));
  r.m_arrStrUser.Add("메모");
  // 300 characters exceed what a one-byte length can hold (255), so this entry is stored with a
  // wider length.
  r.m_arrStrUser.Add(CString('x', 300));
  for (int k = 0; k < 2; ++k) {
    CColumnForce* f = new CColumnForce();
    f->m_dPu = 100 + k;
    f->m_dSlenderness[0] = 40;
    r.m_arrColumnForce.Add(f);
  }
  r.m_nSpare = 3, r.m_dSpare = 0.5;
  CDPointArray user;
  user.Add(CDPoint(25, 5));
  r.SetDiaArea(user);
}

TEST(FuzzLoad, CConcBasic) {
  std::vector<fuzz::Stream> corpus;
  CConcBasic plain;
  corpus.push_back(fuzz::Store(plain));
  CConcBasic filled;
  Populate(filled);
  corpus.push_back(fuzz::Store(filled));
  filled.m_strTitle = CString('T', 300);
  // Index 1 exists only because Populate added two forces; keep its loop at two or more.
  filled.m_arrColumnForce[1]->m_dMuUser[1] = 9;
  corpus.push_back(fuzz::Store(filled));
  fuzz::FuzzLoads<CConcBasic>(corpus, Populate);
}

}  // namespace
