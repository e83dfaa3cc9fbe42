// Line icons on a 20 × 20 grid, drawn in the current text colour.

import type { JSX } from 'preact';

const paths = {
  compass: (
    <>
      <circle cx="10" cy="10" r="7.5" />
      <path d="M12.8 7.2 11 11 7.2 12.8 9 9z" />
    </>
  ),
  grid: (
    <>
      <rect x="3" y="3" width="5.5" height="5.5" rx="1.2" />
      <rect x="11.5" y="3" width="5.5" height="5.5" rx="1.2" />
      <rect x="3" y="11.5" width="5.5" height="5.5" rx="1.2" />
      <rect x="11.5" y="11.5" width="5.5" height="5.5" rx="1.2" />
    </>
  ),
  layers: (
    <>
      <path d="M10 3 17 6.8 10 10.6 3 6.8z" />
      <path d="M3 10.2 10 14 17 10.2" />
      <path d="M3 13.4 10 17.2 17 13.4" />
    </>
  ),
  shield: (
    <>
      <path d="M10 2.8 16 5v4.6c0 3.7-2.6 6.4-6 7.6-3.4-1.2-6-3.9-6-7.6V5z" />
      <path d="m7.3 10 1.9 1.9 3.6-3.8" />
    </>
  ),
  gear: (
    <>
      <circle cx="10" cy="10" r="2.6" />
      <path d="M10 2.5v2M10 15.5v2M2.5 10h2M15.5 10h2M4.7 4.7l1.4 1.4M13.9 13.9l1.4 1.4M4.7 15.3l1.4-1.4M13.9 6.1l1.4-1.4" />
      <circle cx="10" cy="10" r="5.3" />
    </>
  ),
  search: (
    <>
      <circle cx="8.8" cy="8.8" r="5.3" />
      <path d="m12.8 12.8 4 4" />
    </>
  ),
  padlock: (
    <>
      <rect x="4.5" y="8.8" width="11" height="8" rx="1.8" />
      <path d="M7 8.8V6.5a3 3 0 0 1 6 0v2.3" />
    </>
  ),
  copy: (
    <>
      <rect x="7" y="7" width="9.5" height="9.5" rx="1.6" />
      <path d="M13 7V5.1c0-.9-.7-1.6-1.6-1.6H5.1c-.9 0-1.6.7-1.6 1.6v6.3c0 .9.7 1.6 1.6 1.6H7" />
    </>
  ),
  plus: <path d="M10 4v12M4 10h12" />,
  tick: <path d="m4.5 10.3 3.6 3.6 7.4-7.8" />,
  cross: <path d="m5 5 10 10M15 5 5 15" />,
  'tick-circle': (
    <>
      <circle cx="10" cy="10" r="7.5" />
      <path d="m6.8 10.2 2.3 2.3 4.3-4.6" />
    </>
  ),
  'cross-circle': (
    <>
      <circle cx="10" cy="10" r="7.5" />
      <path d="m7.3 7.3 5.4 5.4M12.7 7.3l-5.4 5.4" />
    </>
  ),
  refused: (
    <>
      <circle cx="10" cy="10" r="7" />
      <path d="m5.1 14.9 9.8-9.8" />
    </>
  ),
  back: <path d="M8 5.5 4.5 9 8 12.5M4.5 9h7.3a3.7 3.7 0 0 1 0 7.4H10" />,
  play: <path d="M6.5 4.5v11l9-5.5z" />,
  recalculate: (
    <>
      <path d="M15.8 8.2A6 6 0 0 0 4.6 7M4.2 11.8A6 6 0 0 0 15.4 13" />
      <path d="M4.3 3.8V7h3.2M15.7 16.2V13h-3.2" />
    </>
  ),
  chevron: <path d="m6 8 4 4 4-4" />,
  'double-chevron': <path d="m6.5 8 3.5-3.5L13.5 8M6.5 12l3.5 3.5 3.5-3.5" />,
  page: (
    <>
      <path d="M5 2.8h6.5L15 6.3v10.9H5z" />
      <path d="M11.3 2.8v3.7H15M7.5 10h5M7.5 13h5" />
    </>
  ),
  pencil: <path d="M12.8 3.8 16.2 7.2 7.5 15.9 3.6 16.4 4.1 12.5zM11.2 5.4l3.4 3.4" />,
  folder: <path d="M2.8 5.8c0-.8.7-1.5 1.5-1.5h3.5l1.6 1.9h6.3c.8 0 1.5.7 1.5 1.5v7c0 .8-.7 1.5-1.5 1.5H4.3c-.8 0-1.5-.7-1.5-1.5z" />,
  sun: (
    <>
      <circle cx="10" cy="10" r="3.3" />
      <path d="M10 2.5v1.8M10 15.7v1.8M2.5 10h1.8M15.7 10h1.8M4.7 4.7 6 6M14 14l1.3 1.3M4.7 15.3 6 14M14 6l1.3-1.3" />
    </>
  ),
  panel: (
    <>
      <rect x="2.8" y="3.8" width="14.4" height="12.4" rx="2" />
      <path d="M12.2 3.8v12.4" />
    </>
  ),
  dots: (
    <>
      <circle cx="5" cy="10" r="0.9" />
      <circle cx="10" cy="10" r="0.9" />
      <circle cx="15" cy="10" r="0.9" />
    </>
  ),
  method: <path d="M3 16.5h14M3.5 14c3.5 0 4.2-8.5 8-8.5 2 0 3 1.5 5 1.5" />,
  mark: (
    <>
      <path d="M2.5 16c4 0 5-10 9.5-10 1.6 0 2.6.6 5.5.6" />
      <circle cx="11.7" cy="6.1" r="2.2" />
    </>
  ),
} satisfies Record<string, JSX.Element>;

export type IconName = keyof typeof paths;

export function Icon({ name, size = 18, class: className }: { name: IconName; size?: number; class?: string }) {
  return (
    <svg
      width={size}
      height={size}
      viewBox="0 0 20 20"
      fill="none"
      stroke="currentColor"
      stroke-width="1.6"
      stroke-linecap="round"
      stroke-linejoin="round"
      aria-hidden="true"
      class={className}
    >
      {paths[name]}
    </svg>
  );
}
