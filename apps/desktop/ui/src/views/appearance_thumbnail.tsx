// A small drawing of the window in the light or the dark scheme; "system"
// draws the dark window with the light one over its upper-left half.

import type { Appearance } from '../state/preferences';

const schemes = {
  light: { background: '#ffffff', sidebar: '#e9eeec', lines: '#c9d3d0', ink: '#0b1716', accent: '#0f766e' },
  dark: { background: '#101918', sidebar: '#0c1413', lines: '#2e403e', ink: '#e8f0ee', accent: '#2bb3a3' },
};

function Window({ scheme }: { scheme: keyof typeof schemes }) {
  const c = schemes[scheme];
  return (
    <>
      <rect width="140" height="88" rx="8" fill={c.background} />
      <rect width="38" height="88" rx="8" fill={c.sidebar} />
      <rect x="30" width="8" height="88" fill={c.sidebar} />
      {[14, 22, 30].map((y) => (
        <rect key={y} x="8" y={y} width="20" height="3" rx="1.5" fill={c.lines} />
      ))}
      <rect x="46" y="10" width="50" height="5" rx="2.5" fill={c.lines} />
      <rect x="46" y="22" width="34" height="10" rx="2" fill={c.ink} />
      <path d="M50 78 C 75 76, 90 62, 132 51" fill="none" stroke={c.accent} stroke-width="2.5" stroke-linecap="round" />
      <circle cx="100" cy="58" r="3.5" fill="#f2b441" />
    </>
  );
}

export function AppearanceThumbnail({ appearance }: { appearance: Appearance }) {
  const id = `appearance-${appearance}`;
  return (
    <svg width="140" height="88" viewBox="0 0 140 88" aria-hidden="true" class="block">
      {appearance === 'system' ? (
        <>
          <defs>
            <clipPath id={id}>
              <path d="M0 0H140L0 88Z" />
            </clipPath>
          </defs>
          <Window scheme="dark" />
          <g clip-path={`url(#${id})`}>
            <Window scheme="light" />
          </g>
        </>
      ) : (
        <Window scheme={appearance} />
      )}
    </svg>
  );
}
