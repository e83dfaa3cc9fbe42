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

// A wait restarted whenever what it watches changes: the key of the state
// it depends on, none ('') to stop waiting.
export class ChangeWait {
  private readonly wait = new Wait();
  private key = '';

  watch(key: string, delay_ms: number, run: (alive: () => boolean) => void): void {
    if (key === this.key) return;
    this.key = key;
    if (key === '') this.wait.stop();
    else this.wait.restart(delay_ms, run);
  }

  // Stops waiting until the key changes.
  stop(): void {
    this.wait.stop();
  }

  // Stops waiting; the next key, whatever it is, starts a wait.
  forget(): void {
    this.wait.stop();
    this.key = '';
  }
}
