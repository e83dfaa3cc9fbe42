// Axis ticks at round steps: 1, 2 or 5 times a power of ten.

export function nice_ticks(low: number, high: number, count = 5, integers = true): number[] {
  if (!(high > low)) return [low];
  const raw = (high - low) / Math.max(1, count);
  const magnitude = 10 ** Math.floor(Math.log10(raw));
  let step = [1, 2, 5, 10].map((m) => m * magnitude).find((s) => s >= raw) ?? 10 * magnitude;
  if (integers) step = Math.max(1, Math.round(step));
  const first = Math.ceil(low / step);
  const ticks: number[] = [];
  for (let i = first; i * step <= high + step * 1e-9; i += 1) {
    ticks.push(Number((i * step).toPrecision(12)));
  }
  return ticks;
}

// Ticks of a logarithmic axis from low to high, about `count` of them: the
// 1-2-5 values of each decade, else the 1-3 values, whichever first gives
// between 2 and count + 1 ticks; else every j-th power of ten; else the two
// ends.
export function log_ticks(low: number, high: number, count: number): number[] {
  const first = Math.floor(Math.log10(low));
  const last = Math.ceil(Math.log10(high));
  const within = (x: number) => x >= low * (1 - 1e-9) && x <= high * (1 + 1e-9);
  for (const mantissas of [
    [1, 2, 5],
    [1, 3],
  ]) {
    const ticks: number[] = [];
    for (let decade = first; decade <= last; decade += 1) {
      for (const m of mantissas) {
        const tick = Number((m * 10 ** decade).toPrecision(12));
        if (within(tick)) ticks.push(tick);
      }
    }
    if (ticks.length >= 2 && ticks.length <= count + 1) return ticks;
  }
  const powers: number[] = [];
  for (let decade = first; decade <= last; decade += 1) {
    const tick = Number((10 ** decade).toPrecision(12));
    if (within(tick)) powers.push(tick);
  }
  const every = Math.max(1, Math.ceil(powers.length / (count + 1)));
  const thinned = powers.filter((_, i) => i % every === 0);
  return thinned.length >= 2 ? thinned : [low, high];
}
