// Singleton: one lazily created instance per manager class, and the registry that lets a test
// tear every instance down to start a fresh game.
#pragma once

#include <functional>

namespace catline {

// Non-generic root of every manager singleton.
class ISingleton {
public:
    virtual ~ISingleton() = default;
};

// Remembers every created instance so that a test can destroy them all, newest first.
class SingletonRegistry {
public:
    static void Track(std::function<void()> destroy);
    static void DestroyAll();
    static int Count();
};

// One instance of T, created by its parameterless constructor on first use; creating it does
// nothing else (in particular it does not call Init).
template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        if (!s_instance) {
            s_instance = new T();
            SingletonRegistry::Track([] {
                T* doomed = s_instance;
                s_instance = nullptr;
                delete doomed;
            });
        }
        return *s_instance;
    }
    static bool HasInstance() { return s_instance != nullptr; }

protected:
    Singleton() = default;

private:
    static inline T* s_instance = nullptr;
};

}  // namespace catline
