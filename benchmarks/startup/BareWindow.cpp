// bare_window PNG: the least that a program can do to show a picture, as the yardstick for the game's start.

#include <SDL.h>
#include <SDL_image.h>

int main(int count, char** arguments) {
    SDL_Rect display;
    if (count != 2 || SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &display) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, display.w, display.h, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* picture = IMG_LoadTexture(renderer, arguments[1]);
    if (!picture) return 1;
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) continue;
    SDL_Quit();
    return 0;
}
