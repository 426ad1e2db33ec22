// BaseWindowWrapper: typed access to the one window of class T (MainWindow::Instance()); the
// first use creates the window hidden without opening it.
#pragma once

#include "engine/core/Component.h"
#include "framework/window/BaseWindow.h"
#include "framework/window/WindowMgr.h"

namespace catline {

template <class T>
class BaseWindowWrapper : public BaseWindow {
public:
    // Null when the window cannot be created.
    static T* Instance() {
        if (T* live = s_instance.get()) return live;
        s_instance = dynamic_cast<T*>(WindowMgr::Instance().GetWindow(T::kTypeName));
        return s_instance.get();
    }

private:
    static inline engine::Weak<T> s_instance;
};

}  // namespace catline
