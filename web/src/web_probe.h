// The running game the browser test's probe answers about (nullptr: none yet).
#pragma once

namespace app {
class App;
}

void SetProbedApp(app::App* app);
