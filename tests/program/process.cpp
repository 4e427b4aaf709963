/*
 * Runs other programs as child processes whose input, output and errors are files in a temporary
 * folder, so that what they print can be read while they run and after they end. Wait and HasEnded
 * share one stored status, because the system hands out a child's status once. The X server is
 * such a process too: its constructor waits for the display number it prints, and every later call
 * reaches the server through that number. Windows are driven either by xdotool, in a new process
 * for each call, or over an Xlib connection that lasts for one call.
 */
#include "program/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

// Last, since it defines macros such as None.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Testing {
namespace {

using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

Connection connect(const std::string& display) {
  Connection connection{XOpenDisplay(display.c_str()), &XCloseDisplay};
  if (!connection) throw Engine::Error("cannot open the display " + display);
  return connection;
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + 3min;
  // The condition is tried at once and then about every 50 milliseconds. The deadline is looked at
  // only between tries, so a slow condition can take the whole beyond three minutes.
  for (; steady_clock::now() < deadline; std::this_thread::sleep_for(50ms)) {
    if (condition()) return true;
  }
  return false;
}

// A missing file reads as an empty string, the same as an empty one. The polling on a program's
// output relies on this.
std::string ReadFile(const std::string& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

Process::Process(const std::vector<std::string>& command, const Environment& environment,
                 const std::string& input) {
  // The temporary stream is closed at the end of this statement, so the input is complete on disk
  // before the child opens it.
  std::ofstream(mFolder.path() + "/in") << input;
  miId = fork();
  if (miId < 0) throw Engine::Error("cannot start " + command.front());
  if (miId > 0) return;

  // Linux kills the child when the thread that forked it ends, so a test program that crashes
  // leaves no game or X server behind.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  dup2(open((mFolder.path() + "/in").c_str(), O_RDONLY), STDIN_FILENO);
  dup2(creat((mFolder.path() + "/out").c_str(), 0600), STDOUT_FILENO);
  dup2(creat((mFolder.path() + "/err").c_str(), 0600), STDERR_FILENO);
  for (const auto& [name, value] : environment) {
    value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
  }
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  // Reached only if execvp failed; 127 is what a shell answers for a command it cannot find.
  // _exit, unlike exit, does not run the test program's exit handlers or flush its copied buffers
  // a second time.
  _exit(127);
}

Process::~Process() {
  Signal(SIGTERM);
  Wait();
}

void Process::Signal(int signal) const {
  // Once the child has been collected the system may give its number to another process, which
  // must not get the signal.
  if (!miStatus) kill(miId, signal);
}

int Process::Wait() {
  if (int status = 0; !miStatus) {
    waitpid(miId, &status, 0);
    // An exit with 1 gives 1, and an end by SIGKILL, signal 9, gives 137.
    miStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return *miStatus;
}

bool Process::HasEnded() {
  // With WNOHANG waitpid answers 0 while the child still runs, and its number once it has ended.
  if (int status = 0; !miStatus && waitpid(miId, &status, WNOHANG) == miId) {
    miStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return miStatus.has_value();
}

// With -displayfd Xvfb picks a free display itself and prints its number when it is ready; the
// newline shows that the number is complete. -noreset keeps the server from starting afresh
// whenever its last client leaves, as xdotool does after each call.
XServer::XServer() : mServer({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1400x1400x24"}) {
  if (!Eventually([&] { return mServer.output().ends_with('\n'); })) {
    throw Engine::Error("Xvfb did not start: " + mServer.errors());
  }
  msDisplay = ":" + firstLine(mServer.output());
}

Environment XServer::environment() const {
  return {{"DISPLAY", msDisplay},
          {"WAYLAND_DISPLAY", ""},
          {"SDL_VIDEODRIVER", ""},
          {"ALSOFT_DRIVERS", "none"},
          {"XR_RUNTIME_JSON", "/nonexistent"}};
}

std::string XServer::WithoutNoSound(std::string errors) {
  if (const size_t line = errors.find(ksNoSound); line != std::string::npos)
    errors.erase(line, ksNoSound.size());
  return errors;
}

std::string XServer::Do(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  Process tool(arguments, environment());
  tool.Wait();
  return firstLine(tool.output());
}

std::string XServer::GameWindow() const {
  std::string window;
  const auto appears = [&] {
    // The search prints one window to a line, and Do keeps the first. An empty answer means that
    // none is visible yet.
    return !(window = Do({"search", "--onlyvisible", "--name", "^Zorvane$"})).empty();
  };
  if (!Eventually(appears)) throw Engine::Error("the game's window did not open");
  return window;
}

// A window that the game is resizing or moving may stand partly off the screen for a moment, and the server
// then refuses to read it; that is asked again rather than ending the test program.
Engine::Picture XServer::Photograph(const std::string& window) const {
  const Connection connection = connect(msDisplay);
  // Static because Xlib takes a plain function as its handler, and a lambda that captured a local
  // could not be one. Xlib's own handler would end the whole program at the first refusal.
  static bool sbRefused = false;
  const auto previous = XSetErrorHandler([](Display*, XErrorEvent*) {
    sbRefused = true;
    return 0;
  });
  XImage* image = nullptr;
  XWindowAttributes shape{};
  for (int attempt = 0; !image && attempt < 50; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds{20});
    sbRefused = false;
    XGetWindowAttributes(connection.get(), std::stoul(window), &shape);
    image = XGetImage(connection.get(), shape.root, shape.x, shape.y, unsigned(shape.width),
                      unsigned(shape.height), AllPlanes, ZPixmap);
    // Errors arrive later than the requests that cause them. This waits until the server has
    // answered everything, so that sbRefused speaks for this attempt.
    XSync(connection.get(), False);
    if (sbRefused && image) {
      XDestroyImage(image);
      image = nullptr;
    }
  }
  XSetErrorHandler(previous);
  if (!image) throw Engine::Error("the game's window could not be read");
  Engine::Picture picture{shape.width, shape.height, {}};
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      // A pixel holds red, green and blue from the top byte down: 0x336699 becomes 51, 102, 153,
      // and the alpha is set to 255.
      const auto pixel = XGetPixel(image, x, y);
      picture.rgba.insert(picture.rgba.end(),
                          {uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel), 255});
    }
  }
  XDestroyImage(image);
  return picture;
}

void XServer::Close(const std::string& window) const {
  const Connection connection = connect(msDisplay);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(window);
  event.xclient.message_type = XInternAtom(connection.get(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(connection.get(), "WM_DELETE_WINDOW", False));
  // Without an event mask the message goes to the client that created the window, which is the
  // game. Closing the connection on return also sends off what is still waiting in it.
  XSendEvent(connection.get(), event.xclient.window, False, NoEventMask, &event);
}

}  // namespace Testing
