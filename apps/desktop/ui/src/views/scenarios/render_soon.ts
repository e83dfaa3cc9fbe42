// A render asked for by each of many answers that arrive one after another,
// given at most once in a while: the Scenarios view of hundreds of methods
// is answered a schema and a curve at a time, some five hundred answers,
// and drew itself anew for each.

import { useCallback, useEffect, useRef, useState } from 'preact/hooks';

// The least time between two renders asked for this way, in milliseconds.
const INTERVAL_MS = 100;

// A function that asks for a render: at once when none was given in the
// last while, else once that while is over, for every ask meanwhile.
export function use_render_soon(): () => void {
  const [, setVersion] = useState(0);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const last = useRef(-Infinity);
  useEffect(
    () => () => {
      if (timer.current !== null) clearTimeout(timer.current);
    },
    [],
  );
  return useCallback(() => {
    if (timer.current !== null) return;
    const wait = Math.max(0, last.current + INTERVAL_MS - performance.now());
    timer.current = setTimeout(() => {
      timer.current = null;
      last.current = performance.now();
      setVersion((v) => v + 1);
    }, wait);
  }, []);
}
