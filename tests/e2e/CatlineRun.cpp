/*
 * Runs the built program as a child process on a script and turns its standard output into parsed
 * JSON lines for assertions. SetUpTestSuite must come first: it fills the one asset folder that
 * Run passes to the child, while the save folder is the test's own unless the caller names
 * another. Line and At then pick values out of the result, giving a null value where nothing
 * matches.
 */
#include "CatlineRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/BuildPaths.h"

namespace catline::test {
namespace {

// Static because Line and Last return references, which must outlive the call.
const Json& NullJson() {
    static const Json null;
    return null;
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

}  // namespace

// Matches the "line" field, not the position in the output; the first match wins. The reference
// points into this result, so it must not outlive it.
const Json& RunResult::Line(int line) const {
    for (const Json& out : lines) {
        if (out.is_object() && out.value("line", -1) == line) return out;
    }
    return NullJson();
}

const Json& RunResult::Last() const { return lines.empty() ? NullJson() : lines.back(); }

// A slash inside a key is written ~1 in the pointer, as in "/ui/Win_A~1Root".
Json At(const Json& json, const std::string& pointer) {
    const Json::json_pointer path(pointer);
    return json.contains(path) ? json.at(path) : Json();
}

std::filesystem::path E2eSource() { return std::filesystem::path(CATLINE_FIXTURES) / ".." / "e2e"; }

std::string Script(const std::string& name) {
    std::ifstream file(E2eSource() / "scripts" / name);
    EXPECT_TRUE(file) << "no script " << name;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TempDir* CatlineRun::assets_ = nullptr;

void CatlineRun::SetUpTestSuite() {
    assets_ = new TempDir();
    namespace fs = std::filesystem;
    // The full copy comes first so that the end-to-end tables then replace the shipped ones of the
    // same name.
    fs::copy(CATLINE_ASSETS, assets_->path(), fs::copy_options::recursive);
    for (const auto& table : fs::directory_iterator(E2eSource() / "assets" / "refdata")) {
        fs::copy_file(table.path(), assets_->path() / "refdata" / table.path().filename(),
                      fs::copy_options::overwrite_existing);
    }
}

void CatlineRun::TearDownTestSuite() {
    delete assets_;
    assets_ = nullptr;
}

std::filesystem::path CatlineRun::Assets() { return assets_->path(); }

RunResult CatlineRun::Run(const std::string& script, const std::vector<std::string>& extra,
                          const std::filesystem::path& saveDir) {
    const std::filesystem::path scriptFile =
        save.path().parent_path() / (save.path().filename().string() + "-script.txt");
    {
        // The inner scope closes the file, so the whole script is on disk before the child starts.
        std::ofstream file(scriptFile, std::ios::binary);
        file << script;
    }
    std::vector<std::string> args{
        CATLINE_BINARY,    "--headless",        "--skip-asset-check",
        "--script",        scriptFile.string(), "--assets",
        Assets().string(), "--save-dir",        (saveDir.empty() ? save.path() : saveDir).string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const std::filesystem::path errFile = scriptFile.string() + ".stderr";

    int pipeFds[2];
    RunResult result;
    if (pipe(pipeFds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return result;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        // A file rather than a second pipe: the parent drains only one, and a full second one
        // would block the child.
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) dup2(err, STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // While the parent holds a write end, ReadAll never sees end of file.
    close(pipeFds[1]);
    // Read before waiting, since a child with a full pipe would never exit.
    result.output = ReadAll(pipeFds[0]);
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by signal 9 gives 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::filesystem::remove(scriptFile);

    std::istringstream lines(result.output);
    std::string line;
    while (std::getline(lines, line)) {
        // With exceptions off, a bad line becomes a discarded value that is still stored, and
        // allJson turns false.
        Json parsed = Json::parse(line, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) result.allJson = false;
        result.lines.push_back(std::move(parsed));
    }
    {
        std::ifstream err(errFile);
        std::ostringstream text;
        text << err.rdbuf();
        result.log = text.str();
    }
    std::filesystem::remove(errFile);
    return result;
}

}  // namespace catline::test
