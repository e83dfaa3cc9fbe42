// Keyboard shortcuts as the platform writes them: "⌘K", "⇧⌘S" on the Mac;
// "Ctrl+K", "Ctrl+Shift+S" elsewhere.

export interface Keys {
  key: string;
  shift?: boolean;
  alt?: boolean;
}

export function is_mac(platform: string = typeof navigator === 'undefined' ? '' : navigator.platform): boolean {
  return platform.includes('Mac');
}

export function shortcut_text({ key, shift = false, alt = false }: Keys, mac: boolean = is_mac()): string {
  if (mac) return `${alt ? '⌥' : ''}${shift ? '⇧' : ''}⌘${key}`;
  return `Ctrl+${alt ? 'Alt+' : ''}${shift ? 'Shift+' : ''}${key}`;
}
