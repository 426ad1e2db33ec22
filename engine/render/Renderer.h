// Renderer: the contract of a drawing backend (draw one frame's list, write a screenshot), and
// the null backend that headless runs use. Backends live in render/<backend>/.
// Depends on render/DrawList.
#pragma once

#include <string>

#include "engine/render/DrawList.h"

namespace engine {

// Draws frames; one instance per output (a window or an offscreen surface).
class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the list and shows the result.
    virtual void Draw(const DrawList& list) = 0;
    // Writes the last drawn frame as PNG; false when the backend cannot.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual const char* Name() const = 0;
};

// Draws nothing; counts the frames, commands and scene triangles it was given.
class NullRenderer final : public Renderer {
public:
    void Draw(const DrawList& list) override {
        ++frames_;
        lastCommands_ = list.cmds.size();
        lastTriangles_ = 0;
        for (const DrawCmd& cmd : list.cmds) {
            if (cmd.kind == DrawKind::Triangles) lastTriangles_ += cmd.count / 3;
        }
    }
    bool SaveScreenshot(const std::string&) override { return false; }
    const char* Name() const override { return "null"; }
    long frames() const { return frames_; }
    size_t lastCommands() const { return lastCommands_; }
    size_t lastTriangles() const { return lastTriangles_; }

private:
    long frames_ = 0;
    size_t lastCommands_ = 0;
    size_t lastTriangles_ = 0;
};

}  // namespace engine
