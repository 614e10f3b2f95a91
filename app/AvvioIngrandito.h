#pragma once

// The fitted start: the whole program drawn larger, uniformly, so that the
// designed area and the exercise screens' menu bar fill the screen, and
// centred on it (Centratura). Qt's own scaling does the work (every control,
// font, line, picture and message box grows together, while the layout in
// logical pixels stays the designed one); its factor must be chosen before
// the application object exists, so the platform is asked for the screen
// directly (SchermoPiattaforma), or, where only Qt can tell, a short-lived
// probe application first measures it.
class AvvioIngrandito
{
public:
    // To be called before the program's QApplication is made. Sets Qt's scale
    // factor for this process to the one that fits the primary screen. The
    // probe gets a copy of the arguments, so Qt's own options on the command
    // line are still there for the real application.
    static void Prepara(int argc, char **argv);

    // The factor that fits the primary screen of the running application,
    // relative to its present scale.
    static double FattoreSchermo();
};
