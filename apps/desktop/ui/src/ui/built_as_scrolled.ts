// A long list built as it scrolls into view: the first items at once, the
// next ones each time the mark after the last built one comes within a
// screen's height (or width, for a list that scrolls sideways) of the
// visible area of the list's scrolling box. Built whole, a list of a
// thousand items held the page for seconds before it drew.

import { useEffect, useRef, useState } from 'preact/hooks';

type Axis = 'down' | 'across';

// The nearest ancestor that scrolls its content along the axis, or none for
// the page's own.
function scrolling_box(element: Element, axis: Axis): Element | null {
  for (let at = element.parentElement; at; at = at.parentElement) {
    const style = getComputedStyle(at);
    if (/(auto|scroll)/.test(axis === 'down' ? style.overflowY : style.overflowX)) return at;
  }
  return null;
}

// How many of `total` items to build, a batch at a time, and the element to
// place after the last built one; more() builds the next batch at once.
export function use_built_as_scrolled<Mark extends HTMLElement>(total: number, batch: number, axis: Axis = 'down') {
  const [built, setBuilt] = useState(batch);
  const mark = useRef<Mark>(null);
  const more = () => setBuilt((n) => Math.min(total, n + batch));
  const shown = Math.min(built, total);
  useEffect(() => {
    const element = mark.current;
    if (!element || shown >= total) return;
    // A mark still near the visible area after a batch is built is seen
    // again at once, so that the list fills what the user sees.
    const observer = new IntersectionObserver((seen) => seen.some((s) => s.isIntersecting) && more(), {
      root: scrolling_box(element, axis),
      rootMargin: axis === 'down' ? '100% 0px' : '0px 100%',
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, [shown, total]);
  return { shown, mark, more };
}
