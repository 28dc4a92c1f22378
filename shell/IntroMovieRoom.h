// Room 1001: the intro movie, played once at start-up before the first real
// room, through the program's own movie player over the window. A click or a
// key skips it; when it ends, is skipped or cannot be played, the room moves
// on to the shell's first room, or to the room the setting "Room" names.
#pragma once
#include "data/DataIds.h"
#include "shell/Room.h"
#include "zellib/zelScript.h"

class MoviePlayer;

// The room's background behind the movie.
constexpr int32_t INTRO_MOVIE_PICTURE = PIC_INTRO_BACKGROUND;

class IntroMovieRoom : public Room {
public:
    // Copying the frame buffer to the screen stays off while the movie starts.
    IntroMovieRoom();
    // Closes the movie; copying goes on again.
    ~IntroMovieRoom() override;

    void Init() override;
    // A click or a key skips the movie; every event stops here.
    void HandleEvent(zelEvent* event) override;
    // The room's update, then the movie's next frame.
    void Doit() override;
    bool HasMenuBar() override { return false; }
    bool HasGameMenus() override { return false; }

    // Set by a click or a key, or when the movie cannot be played.
    static bool IsSkipping();
    static void SetSkipping(bool skip);
    // The movie while one is open, else null.
    static MoviePlayer* GetMovie();
};

class IntroMovieRoomScript : public zelScript {
public:
    void ChangeState() override;
};

// Opens the intro movie (the movie file in the current folder, else in the
// data disc's folder), shows it centred over the window; false when it cannot.
bool OpenIntroMovie(MoviePlayer* movie);
