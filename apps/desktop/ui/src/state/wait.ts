// A wait that a newer one replaces: its callback runs only while current.

export class Wait {
  private timer: ReturnType<typeof setTimeout> | null = null;
  private generation = 0;

  restart(delay_ms: number, run: (alive: () => boolean) => void): void {
    this.stop();
    const generation = ++this.generation;
    this.timer = setTimeout(() => {
      this.timer = null;
      run(() => generation === this.generation);
    }, delay_ms);
  }

  stop(): void {
    if (this.timer !== null) clearTimeout(this.timer);
    this.timer = null;
    this.generation += 1;
  }
}
