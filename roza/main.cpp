// roza: the game's companion program. It starts and ends at once.
int main() {
  return 0;
}
