/*
 * Loads the grade, 1 if none is stored, and derives the experience limit from it: grade 1 gives 1
 * * 100 + 100 = 200.
 */
#include "framework/core/GradeMgr.h"

#include "framework/save/LocalSave.h"

namespace catline {

void GradeMgr::Init() {
    m_curGrade = LocalSave::GetInt(kGradeKey, 1);
    m_maxExp = m_curGrade * 100 + 100;
    m_curExp = 0;
}

}  // namespace catline
