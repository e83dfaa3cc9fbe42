// The page's entry: the stored appearance first, so that the first frame
// already has its colours, then the root view.

import { render } from 'preact';
import { RootView } from './frame/root_view';
import { load_preferences } from './state/preferences';
import { apply_theme } from './state/theme';
import './styles/app.css';

const preferences = load_preferences();
apply_theme(preferences.appearance);
render(<RootView preferences={preferences} />, document.getElementById('app')!);
