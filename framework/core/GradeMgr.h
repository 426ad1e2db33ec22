// GradeMgr: the stored player grade, read once at start-up.
#pragma once

#include "framework/core/Singleton.h"

namespace catline {

class GradeMgr : public Singleton<GradeMgr> {
public:
    static constexpr const char* kGradeKey = "Grade";

    int m_curGrade = 0;
    int m_maxExp = 0;
    int m_curExp = 0;

    void Init();
};

}  // namespace catline
