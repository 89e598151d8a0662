// The running game the browser test's probe answers about (nullptr: none yet).
#pragma once

namespace app {
class App;
}

void SetProbedApp(app::App* app);
// The time one browser frame spent in the game (input, steps, drawing), kept for the page's frame-cost figure.
void RecordFrameMs(double ms);
