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
